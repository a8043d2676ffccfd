-- The purchase marathon. Its packs move everybody's end and prizes, so each is held to the row of the configuration,
-- and its board and lottery follow from the packs alone.

create table marathon_purchases (
    id integer generated always as identity primary key,
    marathon_id integer not null,
    package_name text not null,
    buyer_name text not null,
    package_price integer not null,
    time_added integer not null,
    user_id text not null,
    user_info text,
    purchase_time timestamptz not null,
    extra_details text,
    -- Chosen by the game, and the same when it tries again.
    reference text not null,
    unique (user_id, reference)
);
create index marathon_buyers on marathon_purchases (marathon_id, user_id);
call private.closed_table('marathon_purchases');

create function private.marathon_numbers(p_text text) returns integer[] language sql immutable
return array_remove(string_to_array(trim(p_text), '-'), '')::integer[];

create function private.marathon_start(p_config configs) returns timestamptz language sql stable
return to_timestamp(p_config.config_values1 || ' +00', 'MM/DD/YYYY HH24:MI:SS TZH');

-- The base length and all minutes bought, up to the greatest length.
create function private.marathon_end(p_config configs) returns timestamptz language sql stable
return (select private.marathon_start(p_config)
               + least(days[1] * 1440 + coalesce(bought, 0), days[2] * 1440) * interval '1 minute'
        from private.marathon_numbers(p_config.config_values2) as days,
             (select sum(time_added) as bought from marathon_purchases where marathon_id = p_config.config_amount) total);

-- The percent that a player's own packs have earned on the minutes of the next.
create function private.marathon_time_bonus(p_config configs, p_user_id text) returns integer language sql stable
return coalesce((select percent
                 from unnest(private.marathon_numbers(p_config.config_values10),
                             private.marathon_numbers(p_config.config_values11)) as step (packs, percent)
                 where percent is not null
                   and packs <= (select count(*) from marathon_purchases
                                 where marathon_id = p_config.config_amount and user_id = p_user_id)
                 order by packs desc limit 1), 0);

-- Also for seeds. Gives the minutes counted, or null for what is no pack of a marathon that runs at that time.
create function private.marathon_record(p_user_id text, p_purchase jsonb, p_time timestamptz) returns integer
language plpgsql as $$
declare
    whole_board constant integer := 313000;
    pack integer := substring(p_purchase ->> 'package_name' from '^marathon_pack0([1-5])$');
    config configs;
    board text;
    minutes integer;
    bought marathon_purchases;
begin
    select * into config from configs
    where config_name = 'MarathonConfige' and config_amount = (p_purchase ->> 'marathon_id')::integer
    order by id desc limit 1;
    if not found or pack is null then
        return null;
    end if;

    -- The lottery's row is the lock: packs are counted one at a time, and none after the draw.
    board := 'topMarathon-' || config.config_amount;
    insert into private.lotteries values (board, private.marathon_end(config), whole_board, 1) on conflict do nothing;
    perform from private.lotteries where leaderboard_id = board for update;

    select * into bought from marathon_purchases where user_id = p_user_id and reference = p_purchase ->> 'reference';
    if found then
        return bought.time_added;
    elsif p_time < private.marathon_start(config) or p_time >= private.marathon_end(config)
          or exists (select from private.lotteries where leaderboard_id = board and drawn_at is not null) then
        return null;
    end if;

    minutes := (private.marathon_numbers(config.config_values6))[pack]
               * (100 + private.marathon_time_bonus(config, p_user_id)) / 100;
    insert into marathon_purchases (marathon_id, package_name, buyer_name, package_price, time_added, user_id, user_info,
                                    purchase_time, extra_details, reference)
    values (config.config_amount, p_purchase ->> 'package_name', left(p_purchase ->> 'buyer_name', 60),
            least(greatest((p_purchase ->> 'package_price')::integer, 0),
                  coalesce((private.marathon_numbers(config.config_values4))[pack], 0)),
            least(greatest((p_purchase ->> 'time_added')::integer, 0), coalesce(minutes, 0)),
            p_user_id, p_purchase ->> 'user_info', p_time, p_purchase ->> 'extra_details', p_purchase ->> 'reference')
    returning * into bought;

    update private.lotteries set ends_at = private.marathon_end(config) where leaderboard_id = board;
    -- Previous winners add time, but take no part.
    if p_user_id <> all (string_to_array(coalesce(config.config_values13, ''), '*')) then
        perform private.record_score(board, p_user_id, bought.time_added, 'sum', jsonb_build_object(
            'username', bought.buyer_name, 'avatar_index', p_purchase #> '{user_info,avatarIndex}',
            'vip_level', p_purchase #> '{user_info,vipLevel}')::text);
    end if;
    return bought.time_added;
end $$;

create function marathon_add_purchase(p_user_id text, p_purchase jsonb) returns integer language plpgsql as $$
begin
    perform private.require_caller(p_user_id);
    if length(p_purchase::text) > 2000 then
        raise 'the purchase is too long';
    end if;
    return private.marathon_record(p_user_id, p_purchase, app_now());
end $$;
call private.expose_function('marathon_add_purchase');

-- Whatever is submitted to a marathon's board, a score is the minutes that its player bought.
create function private.marathon_score() returns trigger language plpgsql as $$
begin
    select sum(time_added) into new.score from marathon_purchases
    where user_id = new.user_id and 'topMarathon-' || marathon_id = new.leaderboard_id;
    if new.score is null or exists (
        select from configs where config_name = 'MarathonConfige' and 'topMarathon-' || config_amount = new.leaderboard_id
                              and new.user_id = any (string_to_array(config_values13, '*'))) then
        raise 'the player takes no part in this marathon';
    end if;
    return new;
end $$;

create trigger marathon_score before insert or update on leaderboard_scores
    for each row when (new.leaderboard_id like 'topMarathon-%') execute function private.marathon_score();

-- Of other buyers it shows only the name and the minutes.
create function marathon_get_data2(p_marathon_id integer, p_user_id text)
returns table (total_purchases bigint, total_time_added bigint, user_purchase_count bigint, user_total_time_added bigint,
               total_revenue bigint, user_total_revenue bigint, recent_purchases jsonb)
language plpgsql stable as $$
begin
    perform private.require_caller(p_user_id);
    return query
    select count(*), coalesce(sum(time_added), 0),
           count(*) filter (where user_id = p_user_id), coalesce(sum(time_added) filter (where user_id = p_user_id), 0),
           coalesce(sum(package_price), 0), coalesce(sum(package_price) filter (where user_id = p_user_id), 0),
           (select coalesce(jsonb_agg(latest), '[]')
            from (select buyer_name, time_added from marathon_purchases where marathon_id = p_marathon_id
                  order by purchase_time desc, id desc limit 20) latest)
    from marathon_purchases where marathon_id = p_marathon_id;
end $$;
call private.expose_function('marathon_get_data2');
