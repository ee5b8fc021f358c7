* refused: x has two entries in c1 (glpsol: "duplicate coefficient in row c1").
NAME DUP
ROWS
 N obj
 L c1
COLUMNS
 x obj 1 c1 1
 x c1 2
RHS
 RHS c1 4
ENDATA
