M* optimum: 4 (glpsol --freemps)
* RANGES on L, G and E rows, R positive and negative: L [rhs-|R|, rhs], G [rhs, rhs+|R|], E [rhs, rhs+R] or [rhs+R, rhs].
NAME RANGES
ROWS
 N obj
 L l
 G g
 E ep
 E en
COLUMNS
 x obj 1 l 1
 x g 1
 y obj 1 ep 1
 z obj 1 en 1
RHS
 RHS l 3 g 1
 RHS ep 1 en 5
RANGES
 RNG l -2 g 1.5
 RNG ep 2 en -3
ENDATA
