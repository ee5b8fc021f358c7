L\ refused: "end" followed by a term (glpsol: "extra symbol(s) detected beyond 'end'").
Maximize
 obj: x + y
Subject To
 c1: x + y <= 4
end + x <= 1
