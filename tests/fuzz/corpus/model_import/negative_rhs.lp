L\ optimum: 22 (glpsol)
\ Rows with negative right-hand sides, one of each relation.
Maximize
 obj: 2 a + 3 b
Subject To
 r1: - a - b >= -9
 r2: a - 2 b >= -6
 r3: - 3 a + b <= -2
 r4: - a + b = -1
End
