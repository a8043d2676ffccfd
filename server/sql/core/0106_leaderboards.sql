-- Leaderboards. Ranks are unique, from 1: the higher score first, and of equal scores the one reached earlier.

create sequence private.score_order;

create table leaderboard_scores (
    leaderboard_id text,
    user_id text,
    score bigint not null,
    try_count integer not null default 1,
    first_score_at timestamptz not null default app_now(),
    last_score_at timestamptz not null default app_now(),
    user_data text,
    -- When the score was reached, as a number that no other row has.
    reached bigint not null default nextval('private.score_order'),
    primary key (leaderboard_id, user_id)
);
create index leaderboard_standings on leaderboard_scores (leaderboard_id, score desc, reached);
call private.closed_table('leaderboard_scores');

-- Counting everyone above a player takes too long on a large board. So scores that share their eight leading bits form
-- a band, triggers keep the size of each band, and a rank is the sum of the bands above plus a count within its own.
create table private.score_bands (
    leaderboard_id text,
    band_top bigint,
    players bigint not null,
    primary key (leaderboard_id, band_top)
) with (fillfactor = 70);

-- The highest score in the band of this one.
create function private.band_top(p_score bigint) returns bigint language sql immutable
return p_score | ((1::bigint << length(ltrim((greatest(p_score, 0) >> 8)::bit(64)::text, '0'))) - 1);

create function private.count_score_bands() returns trigger language plpgsql as $$
declare
    changes private.score_bands[];
begin
    if tg_op <> 'DELETE' then
        changes := array(select (leaderboard_id, private.band_top(score), 1)::private.score_bands from new_rows);
    end if;
    if tg_op <> 'INSERT' then
        changes := changes || array(select (leaderboard_id, private.band_top(score), -1)::private.score_bands from old_rows);
    end if;
    if cardinality(changes) = 0 then
        return null;
    end if;
    -- In order, so that two players who pass each other cannot deadlock.
    insert into private.score_bands as band
    select leaderboard_id, band_top, sum(players) from unnest(changes) group by 1, 2 having sum(players) <> 0 order by 1, 2
    on conflict (leaderboard_id, band_top) do update set players = band.players + excluded.players;
    return null;
end $$;

create trigger count_inserts after insert on leaderboard_scores referencing new table as new_rows
    execute function private.count_score_bands();
create trigger count_updates after update on leaderboard_scores referencing old table as old_rows new table as new_rows
    execute function private.count_score_bands();
create trigger count_deletes after delete on leaderboard_scores referencing old table as old_rows
    execute function private.count_score_bands();

create function private.rank_of(p_row leaderboard_scores) returns integer language plpgsql stable as $$
declare
    top bigint := private.band_top(p_row.score);
begin
    return 1
        + (select coalesce(sum(players), 0) from private.score_bands
           where leaderboard_id = p_row.leaderboard_id and band_top > top)
        + (select count(*) from leaderboard_scores
           where leaderboard_id = p_row.leaderboard_id and score > p_row.score and score <= top)
        + (select count(*) from leaderboard_scores
           where leaderboard_id = p_row.leaderboard_id and score = p_row.score and reached < p_row.reached);
end $$;

create function private.combined_score(p_method text, p_stored bigint, p_new bigint) returns bigint language sql immutable
return case p_method when 'max' then greatest(p_stored, p_new) when 'sum' then p_stored + p_new else p_new end;

-- Also for seeds. Gives the score now stored.
create function private.record_score(p_leaderboard_id text, p_user_id text, p_score bigint, p_method text,
                                     p_user_data text)
returns bigint language plpgsql as $$
declare
    total bigint;
begin
    if p_method is null or p_method not in ('max', 'sum', 'last') then
        raise 'the score method must be max, sum or last';
    end if;
    insert into leaderboard_scores as stored (leaderboard_id, user_id, score, user_data)
    values (p_leaderboard_id, p_user_id, p_score, p_user_data)
    on conflict (leaderboard_id, user_id) do update set
        score = private.combined_score(p_method, stored.score, p_score),
        reached = case when private.combined_score(p_method, stored.score, p_score) = stored.score
                       then stored.reached else excluded.reached end,
        try_count = stored.try_count + 1,
        last_score_at = excluded.last_score_at,
        user_data = excluded.user_data
    returning score into total;
    return total;
end $$;

-- p_score_time is not believed: an early time would win every tie.
create function submit_score(p_leaderboard_id text, p_score bigint, p_score_time text, p_update_type text,
                             p_user_data text, p_user_id text)
returns bigint language plpgsql as $$
begin
    perform private.require_caller(p_user_id);
    if length(p_leaderboard_id) not between 3 and 100 then
        raise 'a leaderboard id has 3 to 100 characters';
    elsif length(p_user_data) > 2000 then
        raise 'the display data is too long';
    end if;
    return private.record_score(p_leaderboard_id, p_user_id, p_score, p_update_type, p_user_data);
end $$;
call private.expose_function('submit_score');

create type leaderboard_row as (
    leaderboard_id text,
    user_id text,
    score bigint,
    try_count integer,
    first_score_at timestamptz,
    last_score_at timestamptz,
    user_data text,
    ranking integer
);

create function private.ranked(p_row leaderboard_scores, p_rank bigint) returns leaderboard_row language sql immutable
return (p_row.leaderboard_id, p_row.user_id, p_row.score, p_row.try_count, p_row.first_score_at, p_row.last_score_at,
        p_row.user_data, p_rank)::leaderboard_row;

create function get_user_leaderboard_row(p_leaderboard_id text, p_user_id text) returns setof leaderboard_row
language plpgsql stable as $$
declare
    own leaderboard_scores;
    place integer;
begin
    perform private.require_caller(p_user_id);
    select * into own from leaderboard_scores where leaderboard_id = p_leaderboard_id and user_id = p_user_id;
    if found then
        place := private.rank_of(own);
        return next private.ranked(own, place);
    end if;
end $$;
call private.expose_function('get_user_leaderboard_row');

-- The top rows, and after them the caller's own if it is not among them.
create function get_leaderboard_with_user(p_leaderboard_id text, p_uid text, p_limit integer)
returns setof leaderboard_row language plpgsql stable as $$
declare
    max_rows constant integer := 1000;
    leader leaderboard_scores;
    place integer := 0;
    caller_listed boolean := false;
begin
    perform private.require_caller(p_uid);
    for leader in select * from leaderboard_scores where leaderboard_id = p_leaderboard_id
                  order by score desc, reached limit least(greatest(p_limit, 0), max_rows) loop
        place := place + 1;
        caller_listed := caller_listed or leader.user_id = p_uid;
        return next private.ranked(leader, place);
    end loop;
    if not caller_listed then
        return query select * from get_user_leaderboard_row(p_leaderboard_id, p_uid);
    end if;
end $$;
call private.expose_function('get_leaderboard_with_user');
