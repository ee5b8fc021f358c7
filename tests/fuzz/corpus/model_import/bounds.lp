L\ optimum: 24 (glpsol)
\ A lower bound shifted out and upper bounds as rows.
Maximize
 profit: 3 x + 2 y + z
Subject To
 wood: x + y + z <= 10
 labour: 2 x + y <= 14
Bounds
 2 <= x <= 6
 y <= 5
 1 <= z
End
