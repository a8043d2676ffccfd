-- A board takes scores only while its season or event runs, by the server's clock, and a lottery draws on the standings
-- at its end, which nothing changes from then on. So a score sent late can neither climb a board whose prizes are being
-- claimed nor slip into a draw.

-- A time as the content writes it, month/day/year and a 24-hour clock in UTC; none for any other text.
create function private.content_time(p_text text) returns timestamptz language plpgsql stable as $$
begin
    if p_text !~ '^\s*\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}:\d{2}\s*$' then
        return null;
    end if;
    return to_timestamp(trim(p_text) || ' +00', 'MM/DD/YYYY HH24:MI:SS TZH');
exception when others then
    return null;
end $$;

create index league_boards on league_data (leaderboard_id, id);

-- When a board takes scores: the season of its league, or the configuration row of its event, says so. The star boards
-- never close. Of a board that nothing names, or whose dates do not read, both ends are none, and it takes nothing.
create function private.board_window(p_leaderboard_id text, out opens timestamptz, out closes timestamptz)
language plpgsql stable as $$
declare
    kind text := substring(p_leaderboard_id from '^(top[A-Za-z0-9]+)-\d{1,9}$');
    number integer := substring(p_leaderboard_id from '^top[A-Za-z0-9]+-(\d{1,9})$');
    config configs;
    terms private.lotteries;
begin
    if p_leaderboard_id in ('topStar1', 'topStar2') then
        opens := '-infinity';
        closes := 'infinity';
        return;
    end if;
    select private.content_time(league_start), private.content_time(league_end) into opens, closes
    from league_data where leaderboard_id = p_leaderboard_id order by id desc limit 1;
    if not found and kind is not null then
        select * into config from configs
        where config_amount = number
          and config_name = case kind
                                when 'topTask' then 'taskConfig'
                                when 'topEventL1' then 'eventData'
                                when 'topEventL2' then 'eventData'
                                when 'topDeal' then 'dealConfigNew'
                                when 'topCardLeague' then 'albumLeague'
                                when 'topMarathon' then 'MarathonConfige'
                            end
        order by id desc limit 1;
        if found then
            select case config.config_name
                       when 'taskConfig' then private.content_time(config.config_values4)
                       when 'eventData' then private.content_time(config.config_values2)
                       when 'dealConfigNew' then private.content_time(config.config_values1)
                       when 'albumLeague' then private.content_time(config.config_values2)
                       when 'MarathonConfige' then private.marathon_start(config)
                   end,
                   case config.config_name
                       when 'taskConfig' then private.content_time(config.config_values5)
                       when 'eventData' then private.content_time(config.config_values3)
                       when 'dealConfigNew' then private.content_time(config.config_values2)
                       when 'albumLeague' then private.content_time(config.config_values3)
                       when 'MarathonConfige' then private.marathon_end(config)
                   end
            into opens, closes;
        end if;
    end if;
    if opens is null or closes is null then
        opens := null;
        closes := null;
        return;
    end if;
    select * into terms from private.lotteries where leaderboard_id = p_leaderboard_id;
    if terms.drawn_at is not null then
        closes := opens;
    elsif found then
        closes := least(closes, terms.ends_at);
    end if;
end $$;

-- p_score_time is not believed: an early time would win every tie, and a late one would pass the end.
create or replace function submit_score(p_leaderboard_id text, p_score bigint, p_score_time text, p_update_type text,
                                        p_user_data text, p_user_id text)
returns bigint language plpgsql as $$
declare
    board record;
begin
    perform private.require_caller(p_user_id);
    if length(p_leaderboard_id) not between 3 and 100 then
        raise 'a leaderboard id has 3 to 100 characters';
    elsif length(p_user_data) > 2000 then
        raise 'the display data is too long';
    elsif p_score < 0 then
        raise 'a score is not below 0';
    end if;
    -- A score and the draw of its board's lottery wait for each other: the draw counts every score that came in time,
    -- and no score comes after the draw.
    perform from private.lotteries where leaderboard_id = p_leaderboard_id for share;
    select * into board from private.board_window(p_leaderboard_id);
    if board.opens is null then
        raise 'there is no board %', p_leaderboard_id;
    elsif app_now() < board.opens or app_now() >= board.closes then
        raise 'the board % takes no scores now', p_leaderboard_id;
    end if;
    return private.record_score(p_leaderboard_id, p_user_id, p_score, p_update_type, p_user_data);
end $$;
call private.expose_function('submit_score');

-- The draw takes the best of the standings at the end. Rows that changed afterwards, which only boards written before
-- scores were held to their windows can have, take no part: their score at the end is lost.
create or replace function pick_random_winner(p_leaderboard_id text, p_top_n integer, p_winner_count integer)
returns setof leaderboard_lottery_results language plpgsql as $$
declare
    terms private.lotteries;
begin
    -- A second caller waits here for the first, and then finds the draw made.
    update private.lotteries set drawn_at = app_now()
    where leaderboard_id = p_leaderboard_id and drawn_at is null and ends_at <= app_now()
    returning * into terms;
    if found then
        insert into leaderboard_lottery_results (leaderboard_id, winner_user_id, winner_score, winner_try_count,
                                                 winner_user_data)
        select leaderboard_id, user_id, score, try_count, user_data
        from (select * from leaderboard_scores
              where leaderboard_id = p_leaderboard_id and last_score_at < terms.ends_at
              order by score desc, reached limit terms.pool_size) pool
        order by md5((select secret from private.lottery_secret) || '/' || leaderboard_id || '/' || user_id)
        limit terms.winner_count;
    end if;
    return query select * from leaderboard_lottery_results where leaderboard_id = p_leaderboard_id order by id;
end $$;
call private.expose_function('pick_random_winner');
