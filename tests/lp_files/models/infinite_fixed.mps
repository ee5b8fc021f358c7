* refused: a column fixed at infinity (glpsol: status UNDEFINED).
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
 RHS c1 4 c2 9
BOUNDS
 FX BND x 1e30
ENDATA
