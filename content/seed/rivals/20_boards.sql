-- Puts up to `players` rivals on a board, from `top` down to `bottom` with most of them near the bottom. Which rivals,
-- and in what order, follows from the board's id. Rivals who come to a board that has closed scored before its end.
CREATE OR REPLACE FUNCTION seed.rivals_on_board(board text, top numeric, bottom numeric, players integer DEFAULT 60)
RETURNS void LANGUAGE sql AS $$
    INSERT INTO leaderboard_scores (leaderboard_id, user_id, score, user_data, first_score_at, last_score_at)
    SELECT board, id,
           bottom + (top - bottom) * power(1 - (place - 1 + abs(hashtext(board || id) % 80) / 100.0)::float8 / players, 3),
           shown, scored, scored
    FROM (SELECT id, seed.rival_board_data(r) AS shown, row_number() OVER (ORDER BY md5(board || id)) AS place
          FROM seed.rivals AS r) AS drawn,
         (SELECT least(app_now(), closes - interval '1 second') AS scored FROM private.board_window(board)) AS w
    WHERE place <= players
    ON CONFLICT (leaderboard_id, user_id) DO UPDATE SET score = excluded.score, user_data = excluded.user_data
    -- A board's standings at its end are what its prizes are claimed on: rivals stop climbing once it closes.
    WHERE app_now() < (SELECT closes FROM private.board_window(excluded.leaderboard_id))
$$;

-- How much of a window has passed, from a tenth to 1: multiply the scores by it, and rivals climb as a season goes on.
CREATE OR REPLACE FUNCTION seed.elapsed(starts timestamptz, ends timestamptz) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT least(1, greatest(0.1, extract(epoch FROM app_now() - starts) / extract(epoch FROM ends - starts)))
$$;
