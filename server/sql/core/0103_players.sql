-- A player's profile, save, public statistics and devices. A device id is always the digest of the device's secret.

create table users (
    id text primary key,
    device_id text,
    phone_number text,
    gmail text,
    global_data text,
    username text,
    device_data text
);
call private.own_rows('users', 'id', p_replace => true);

create table user_saves (
    user_id text primary key,
    user_name text,
    phone_number text,
    gmail text,
    purchase_amount integer not null default 0,
    purchase_count integer not null default 0,
    version real not null default 0,
    store text,
    ban_state integer not null default 0,
    json_data_1 text,
    json_data_2 text,
    json_data_3 text,
    updated_at timestamptz not null default app_now()
);
call private.own_rows('user_saves', 'user_id', p_replace => true);

create table user_sortable_data (
    userid text primary key,
    username text,
    -- Every player can read this row, so these two stay empty.
    device_id text check (device_id = ''),
    email text check (email = ''),
    onlinetime text not null default '01/01/2024 21:59:00',
    builddata text not null default E'0-0-0-0-0\n0-0-0-0-0',
    avatarindex bigint not null default 0,
    shieldcount bigint not null default 0,
    petindex bigint not null default 0,
    cowtime text not null default '01/01/2024 21:59:00',
    coin bigint not null default 0,
    elixir bigint not null default 0,
    xp bigint not null default 0,
    food bigint not null default 0,
    token bigint not null default 0,
    star bigint not null default 0,
    village bigint not null default 0,
    buyvalue bigint not null default 0,
    buycount bigint not null default 0,
    charge bigint not null default 0,
    chargebuyvalue bigint not null default 0,
    day bigint not null default 0,
    vip bigint not null default 0,
    ban bigint not null default 0,
    otter bigint not null default 0,
    lion bigint not null default 0,
    cow bigint not null default 0,
    chest bigint not null default 0,
    cardtotal bigint not null default 0,
    balloon bigint not null default 0,
    duel bigint not null default 0,
    duelteem bigint not null default 0,
    topevent bigint not null default 0,
    topleague bigint not null default 0,
    giftsend bigint not null default 0,
    spin bigint not null default 0,
    referalcount bigint not null default 0,
    attack bigint not null default 0,
    raid bigint not null default 0,
    def bigint not null default 0,
    playtime bigint not null default 0,
    rubycount bigint not null default 0,
    gemcount bigint not null default 0,
    dealcount bigint not null default 0,
    guaranteeuse bigint not null default 0,
    global_data jsonb
);
-- For the search for targets. Coins change with every save, and indexing them would make each save dearer.
create index on user_sortable_data (village);
call private.own_rows('user_sortable_data', 'userid', p_replace => true);
create policy any_player on user_sortable_data for select using (true);

create table banned_devices (
    device_id text primary key,
    reason text
);
call private.closed_table('banned_devices');
grant select on banned_devices to tollbrisk_player;
create policy exact_look_up on banned_devices for select using (device_id = private.looked_up('device_id'));

create table "OpenGameData" (
    id bigint generated always as identity primary key,
    userid text not null,
    username text,
    deviceid text,
    "time" text,
    device text,
    version text,
    created_at timestamptz not null default app_now()
);
create index on "OpenGameData" (userid, id);
call private.closed_table('"OpenGameData"');

create function insert_open_game_data(p_userid text, p_username text, p_deviceid text, p_time_val text, p_device text,
                                      p_version text)
returns setof "OpenGameData" language sql as $$
    select private.require_caller(p_userid);
    insert into "OpenGameData" (userid, username, deviceid, "time", device, version)
    values (p_userid, p_username, p_deviceid, p_time_val, p_device, p_version)
    returning *;
$$;
call private.expose_function('insert_open_game_data');
