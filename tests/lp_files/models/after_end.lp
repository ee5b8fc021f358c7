\ refused: a row after End (glpsol: "extra symbol(s) detected beyond 'end'").
Maximize
 obj: x + y
Subject To
 c1: x + y <= 4
End
 c2: x <= 1
