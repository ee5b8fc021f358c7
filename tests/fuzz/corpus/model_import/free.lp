L\ optimum: 0.6666666667 (glpsol)
\ A free variable split in two; it ends negative.
Minimize
 cost: 2 u + 3 v
Subject To
 a: u - v >= -8
 b: u + 2 v >= 2
 c: - u + 2 v <= 20
Bounds
 u free
End
