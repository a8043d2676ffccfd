-- What one player, or one network address, may write in a minute and in a day, and the devices that are banned. Each
-- write is counted in its own transaction, under a lock on its counter, so requests that arrive together are counted
-- one after the other, and one that fails or is refused is not counted at all.

-- The operator's table. A null sets no limit; a target without a row of its own takes the player's '*' row.
create table private.request_limits (
    -- 'player' counts the requests of one signed-in player, 'address' those from one network address.
    scope text check (scope in ('player', 'address')),
    -- A table or function of the schema public, 'sign-up', or '*'.
    target text,
    per_minute integer,
    per_day integer,
    -- What the requests' bodies may add up to in a day.
    bytes_per_day bigint,
    primary key (scope, target)
);

-- Far above what a player's game sends. A save and the public statistics replace one row, so their size is not counted.
insert into private.request_limits values
    ('player', '*', 600, 100000, 16 << 20),
    ('player', 'game_events', 300, 20000, 16 << 20),
    ('player', 'user_saves', 300, 50000, null),
    ('player', 'user_sortable_data', 300, 50000, null),
    ('player', 'use_gift_code_v4', 30, 100, null),
    ('address', 'sign-up', 30, 1000, null),
    ('address', 'use_gift_code_v4', 60, 2000, null);

-- One row for each player or address and target. Windows are whole minutes and days of UTC. Counts need not outlive a
-- crash of the database, which only opens the windows afresh, so they are not logged: every write updates one of
-- these rows, and logging them cost the throughput benchmark about a sixth of its writes. The pages are kept mostly
-- empty, so that players' rows, each updated all the time, seldom share one.
create unlogged table private.request_counts (
    scope text,
    subject text,
    target text,
    minute timestamp not null,
    minute_requests integer not null,
    day timestamp not null,
    day_requests integer not null,
    day_bytes bigint not null,
    primary key (scope, subject, target)
) with (fillfactor = 10);

-- Counts one request, and refuses it with TB429 once a limit is passed. Without a limit for the target, counts nothing.
create function private.count_request(p_scope text, p_subject text, p_target text, p_bytes bigint) returns void
language plpgsql as $$
declare
    limits private.request_limits;
    counted private.request_counts;
    moment timestamp := app_now() at time zone 'UTC';
begin
    select * into limits from private.request_limits
    where scope = p_scope and (target = p_target or (p_scope = 'player' and target = '*'))
    order by target = '*' limit 1;
    if not found then
        return;
    end if;
    insert into private.request_counts as c
    values (p_scope, p_subject, p_target, date_trunc('minute', moment), 1, date_trunc('day', moment), 1, p_bytes)
    on conflict (scope, subject, target) do update set
        minute_requests = case when c.minute = excluded.minute then c.minute_requests + 1 else 1 end,
        minute = excluded.minute,
        day_requests = case when c.day = excluded.day then c.day_requests + 1 else 1 end,
        day_bytes = case when c.day = excluded.day then c.day_bytes + excluded.day_bytes else excluded.day_bytes end,
        day = excluded.day
    returning * into counted;
    if counted.minute_requests > limits.per_minute then
        raise exception 'rate_limited: too many requests for %; try again in a minute', p_target using errcode = 'TB429';
    elsif counted.day_requests > limits.per_day or counted.day_bytes > limits.bytes_per_day then
        raise exception 'rate_limited: too many requests for % today', p_target using errcode = 'TB429';
    end if;
end $$;

-- A device signs in under an address whose name is the device's id.
create function private.device_of(p_email text) returns text language sql immutable
return split_part(lower(p_email), '@', 1);

create function private.require_device_admitted(p_device text) returns void language plpgsql stable as $$
begin
    if p_device <> '' and exists (select from banned_devices where device_id = p_device) then
        raise insufficient_privilege using message = 'user_banned: this device is banned';
    end if;
end $$;

create or replace function private.sign_in(p_email text, p_password text) returns json language plpgsql as $$
declare
    user_id text;
begin
    select account_id into user_id from private.credentials
    where email = lower(p_email) and password_hash = private.hash_password(p_password, password_hash);
    if not found then
        raise 'invalid_credentials: Invalid login credentials';
    end if;
    perform private.require_device_admitted(private.device_of(p_email));
    return private.admitted_user(user_id);
end $$;

-- For a refresh: the session of a user on a device, unless either is banned.
create function private.admitted_session(p_user_id text, p_device text) returns json language sql as $$
    select private.require_device_admitted(p_device);
    select private.admitted_user(p_user_id);
$$;

create function private.update_device_metadata(p_user_id text, p_device text, p_metadata jsonb) returns json
language sql as $$
    select private.require_device_admitted(p_device);
    select private.update_metadata(p_user_id, p_metadata);
$$;

-- A sign-up from an address, which is counted unless it is empty.
create function private.sign_up_from(p_email text, p_password text, p_address text) returns json language plpgsql as $$
begin
    perform private.require_device_admitted(private.device_of(p_email));
    if p_address <> '' then
        perform private.count_request('address', p_address, 'sign-up', 0);
    end if;
    return private.sign_up(p_email, p_password);
end $$;

-- The gateway's first statement in each transaction. All that it sets ends with that transaction. A request that writes
-- names its target, and is counted against the caller and, if it is known, the address that it came from.
drop function private.begin_request(text, text, text);
create function private.begin_request(p_user_id text, p_now text, p_look_up text, p_device text default '',
                                      p_target text default '', p_address text default '', p_bytes bigint default 0)
returns void language plpgsql as $$
begin
    perform set_config('app.user_id', p_user_id, true), set_config('app.now', p_now, true),
            set_config('app.look_up', p_look_up, true);
    if p_user_id = '' then
        set local role tollbrisk_guest;
        return;
    end if;
    perform private.require_admitted(p_user_id);
    perform private.require_device_admitted(p_device);
    if p_target <> '' then
        perform private.count_request('player', p_user_id, p_target, p_bytes);
        if p_address <> '' then
            perform private.count_request('address', p_address, p_target, p_bytes);
        end if;
    end if;
    set local role tollbrisk_player;
end $$;

-- Other players read what their screens show of a player: the name, looks, village and its buildings, coins, stars,
-- the last time online and the published profile. The rest, purchases among them, stays with the player's own save.
revoke select on user_sortable_data from tollbrisk_player;
grant select (userid, username, onlinetime, builddata, avatarindex, shieldcount, petindex, cowtime, coin, star, village,
              vip, cow, global_data)
    on user_sortable_data to tollbrisk_player;
