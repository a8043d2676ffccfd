SELECT seed.rivals_on_board('topTask-' || w.number, 34 * seed.elapsed(w.starts, w.starts + interval '7 days'), 1)
FROM seed.rolling('every 14d for 12d') AS w;
