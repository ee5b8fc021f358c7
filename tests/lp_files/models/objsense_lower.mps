* optimum: 12 (glpsol --freemps --max without the OBJSENSE lines, which it does not read)
* The direction below OBJSENSE, in lower case and spelt with an "s".
NAME SENSE
OBJSENSE
    maximise
ROWS
 N obj
 L c1
 L c2
COLUMNS
 x obj 3 c1 1
 x c2 1
 y obj 2 c1 1
RHS
 RHS c1 5 c2 2
ENDATA
