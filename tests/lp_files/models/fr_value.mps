* refused: a value on an FR bound, which has none (glpsol ignores it).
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
 FR bnd x 5
ENDATA
