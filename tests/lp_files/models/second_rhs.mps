* refused: a second RHS set (glpsol: "multiple RHS vectors not supported").
NAME T
ROWS
 N obj
 L c1
 L c2
COLUMNS
 x obj -1 c1 1
 x c2 1
 y obj -1 c1 1
 y c2 2
RHS
 RHS1 c1 4
 RHS2 c2 9
 RHS2 c1 10
ENDATA
