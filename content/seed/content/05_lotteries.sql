-- Sets the terms of a board's lottery. Those of one that has been drawn stay as they were.
CREATE OR REPLACE FUNCTION seed.lottery(board text, ends timestamptz, pool integer, winners integer)
RETURNS void LANGUAGE sql AS $$
    INSERT INTO private.lotteries AS terms (leaderboard_id, ends_at, pool_size, winner_count)
    VALUES (board, ends, pool, winners)
    ON CONFLICT (leaderboard_id) DO UPDATE
    SET ends_at = excluded.ends_at, pool_size = excluded.pool_size, winner_count = excluded.winner_count
    WHERE terms.drawn_at IS NULL
$$;

-- The same from the text that the game shows, 'state-cap-reward-winners', so that the two cannot differ.
CREATE OR REPLACE FUNCTION seed.lottery(board text, ends timestamptz, ticket text)
RETURNS void LANGUAGE sql AS $$
    SELECT seed.lottery(board, ends, split_part(ticket, '-', 2)::integer, split_part(ticket, '-', 4)::integer)
    WHERE split_part(ticket, '-', 1) = '1'
$$;
