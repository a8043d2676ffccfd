SELECT seed.rivals_on_board(board.name || w.number, board.top * seed.elapsed(w.starts, w.ends), 5)
FROM generate_series(-1, 0) AS shift, seed.rolling('every 7d', shift) AS w,
     (VALUES ('topEventL1-', 30000), ('topEventL2-', 400000)) AS board (name, top);

SELECT seed.rivals_on_board('topDeal-' || w.number, 8 + 16 * seed.elapsed(w.starts, w.ends), 1)
FROM seed.rolling('every 7d from 12h for 6d') AS w;
