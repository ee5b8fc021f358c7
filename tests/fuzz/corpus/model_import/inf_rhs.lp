L\ optimum: 6.5 (glpsol refuses "inf" as a right-hand side; on the file without c1 and c2, and c4 as "x - y <= 1": 6.5)
\ Rows that never bind: c1 and c2 are left out with a note, c4 keeps its upper side.
Maximize
 obj: 2 x + y
Subject To
 c1: x + y <= inf
 c2: x - y >= -Infinity
 c3: x + y <= 4
 c4: -inf <= x - y <= 1
End
