L\ optimum: 28 (glpsol without the constant: 18, plus 10)
\ A maximum with a constant in the objective and a mirrored upper bound.
Maximize
 obj: 4 p - q + 10
Subject To
 c1: p + q <= 7
 c2: p - q <= 3
Bounds
 -inf <= q <= 2
End
