\ optimum: 3 (glpsol)
\ Numbers of 1e30 and more are numbers, not infinity: no row is dropped.
Maximize
 obj: x + y
Subject To
 c1: 1e31 x + y <= 2e31
 c2: x + y <= 3
 c3: x - 1e35 y >= -1e35
End
