SELECT seed.rivals_on_board('topCardLeague-' || w.number, 24000 * seed.elapsed(w.starts, w.ends), 20)
FROM seed.rolling('every 28d from 7d') AS w;
