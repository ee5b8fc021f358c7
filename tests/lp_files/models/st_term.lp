\ refused: "st" followed by a sign (glpsol: "symbol 'st' in wrong position").
Maximize
 obj: x + y
Subject To
 c1: x + y <= 4
st + x <= 1
End
