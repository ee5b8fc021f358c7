M* optimum: 54 (glpsol --max without the objective row's right-hand side: 48; that right-hand side, -6, is the constant with its sign turned)
* A maximum (OBJSENSE), equalities, a bound and an objective constant.
NAME          BLEND
OBJSENSE
    MAX
ROWS
 N  PROFIT
 E  TOTAL
 L  SUPPLY
 E  BALANCE
COLUMNS
    A         PROFIT       5.0   TOTAL        1.0
    A         SUPPLY       2.0   BALANCE      1.0
    B         PROFIT       4.0   TOTAL        1.0
    B         SUPPLY       1.0
    C         PROFIT       3.0   TOTAL        1.0
    C         BALANCE     -1.0
RHS
    RHS       PROFIT      -6.0
    RHS       TOTAL       12.0   SUPPLY      16.0
    RHS       BALANCE      0.0
BOUNDS
 UP BND       B            5.0
 LO BND       C            1.0
ENDATA
