-- The leagues' calendar. Each has a season a week; the side leagues start some 19 hours apart, so that two or three are
-- always running. An ended season stays in the game for `claims`, while its winners collect, and then the next one is
-- announced. Prizes are in rials, by rank. `top` and `bottom` are the rivals' final scores on a local server.
DROP VIEW IF EXISTS seed.leagues;
CREATE VIEW seed.leagues (slot, name, board, calendar, claims, reward_type, prizes, top, bottom) AS
WITH lists (grand, major, minor) AS (VALUES (
    '50000000-30000000-20000000-10000000-8000000-6000000-5000000-4000000-3000000-3000000-2000000-2000000',
    '20000000-10000000-5000000-3000000-2000000-2000000-1000000-1000000-1000000-1000000',
    '10000000-5000000-3000000-2000000-1000000'))
SELECT league.* FROM lists, LATERAL (VALUES
    (1,  'League',     'topLeague-',     'every 7d for 6d',            interval '22h', 'money',  grand, 9000, 10),
    (2,  'MiniLeague', 'topMiniLeague-', 'every 7d from 4d for 6d',    interval '22h', 'charge', minor, 2400, 4),
    (3,  'Alchemy',    'topAlchemy-',    'every 7d from 0h for 2d',    interval '2d',  'charge', major, 15000, 400),
    (4,  'Castle',     'topCastle-',     'every 7d from 19h for 2d',   interval '2d',  'money',  major, 3600, 70),
    (5,  'Sky',        'topSky-',        'every 7d from 37h for 2d',   interval '2d',  'charge', minor, 15000, 150),
    (6,  'Mansion',    'topMansion-',    'every 7d from 56h for 2d',   interval '2d',  'money',  major, 7500, 120),
    (7,  'Jungle',     'topJungle-',     'every 7d from 75h for 2d',   interval '2d',  'charge', minor, 7000, 150),
    (8,  'Museum',     'topMuseum-',     'every 7d from 93h for 2d',   interval '2d',  'charge', major, 13000, 120),
    (9,  'Legendary',  'topLegendary-',  'every 7d from 112h for 2d',  interval '2d',  'money',  grand, 8000, 100),
    (10, 'Treasure',   'topTreasure-',   'every 7d from 131h for 2d',  interval '2d',  'charge', minor, 3200, 50),
    (11, 'Arcade',     'topArcade-',     'every 7d from 149h for 2d',  interval '2d',  'money',  major, 6000, 40),
    (12, 'Way',        'topWay-',        'every 7d for 6d',            interval '20h', 'money',  major, 5200, 30)
) AS league;

-- The game reads the 35 rows with the highest ids, so an id is the day of the season's end and then the league's slot.
-- A season that exists stays as it is, with whatever the operator has changed in it.
INSERT INTO league_data (id, league_name, league_start, league_end, leaderboard_id, reward, reward_des, limited_user,
                         league_number, league_type, reward_type)
SELECT floor(extract(epoch FROM w.ends) / 86400) * 100 + slot, name || ' ' || w.number, w.start_text, w.end_text,
       board || w.number, prizes, CASE reward_type WHEN 'money' THEN 'ریال' ELSE 'ریال اعتبار' END, '',
       w.number, name, reward_type
FROM seed.leagues, seed.rolling(calendar) AS latest,
     seed.rolling(calendar, (app_now() >= latest.ends + claims)::integer) AS w
ON CONFLICT (id) DO NOTHING;

-- A league's present season, and its id for the configuration: {"sql": "seed.league_id('Sky')"}.
CREATE OR REPLACE FUNCTION seed.league_row(league text) RETURNS league_data LANGUAGE plpgsql STABLE AS $$
DECLARE
    season league_data;
BEGIN
    SELECT * INTO season FROM league_data WHERE league_type = league ORDER BY league_number DESC LIMIT 1;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'there is no league "%"', league;
    END IF;
    RETURN season;
END
$$;

CREATE OR REPLACE FUNCTION seed.league_id(league text) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT (seed.league_row(league)).id::integer
$$;
