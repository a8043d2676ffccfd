-- The lottery of the Golden Way's present season, on the terms that the game shows.
SELECT seed.lottery(season.leaderboard_id, to_timestamp(season.league_end || '+00', 'MM/DD/YYYY HH24:MI:SSTZH'),
                    config_values3)
FROM configs, seed.league_row('Way') AS season
WHERE config_name = 'goldenLeague';
