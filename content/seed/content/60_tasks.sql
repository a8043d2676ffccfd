SELECT seed.lottery('topTask-' || config_amount, w.ends, config_values8)
FROM configs, seed.rolling('every 14d for 12d') AS w
WHERE config_name = 'taskConfig';
