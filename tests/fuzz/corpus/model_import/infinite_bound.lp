L\ refused: x >= +inf (glpsol: "invalid use of '+inf' as lower bound").
Maximize
 obj: x + y
Subject To
 c1: x + y <= 4
Bounds
 y <= 3
 x >= +inf
End
