-- What games report to the operator: analytics, purchases, mission scores, prize claims and requests.

create table game_events (
    id bigint generated always as identity primary key,
    event_name text,
    event_value double precision not null default 0,
    user_id text not null,
    user_name text,
    play_time integer,
    village_number integer,
    vip_level integer,
    rolls integer,
    attacks integer,
    raids integer,
    dice bigint,
    coins bigint,
    buy_count integer,
    buy_amount integer,
    game_open integer,
    days integer not null default 0,
    version text,
    details text,
    description text,
    first_login text,
    "timestamp" text,
    store text
);
create index on game_events (user_id);
call private.own_rows('game_events', 'user_id');

create table purchase_list (
    id bigint generated always as identity primary key,
    buyer_name text,
    buyer_id text not null,
    product_id text,
    purchase_type text,
    store text,
    price integer,
    multiple integer,
    buy_number integer,
    buy_amount bigint,
    date_day integer,
    date_year integer,
    mail text,
    phone text,
    user_data jsonb,
    otherdata jsonb,
    "time" text,
    version numeric
);
create index on purchase_list (buyer_id);
call private.own_rows('purchase_list', 'buyer_id');

create table "UserDataWayMission" (
    userid text not null,
    username text,
    userdata text,
    league_number integer,
    day_of_year integer,
    year integer,
    mission1 bigint,
    mission2 bigint,
    mission3 bigint,
    mission4 bigint,
    mission5 bigint,
    mission6 bigint,
    mission7 bigint,
    mission8 bigint,
    mission9 bigint,
    mission10 bigint,
    mission11 bigint,
    mission12 bigint,
    mission13 bigint,
    mission14 bigint,
    unique nulls not distinct (userid, day_of_year, year, league_number)
);
call private.own_rows('"UserDataWayMission"', 'userid', p_replace => true);

create table "WinnerData" (
    id bigint generated always as identity primary key,
    userid text not null,
    username text,
    carddata text,
    card_owner_name text,
    bank_name text,
    requestcharge text,
    rank integer not null default 0,
    rewardamount integer not null default 0,
    leaguetype text,
    leaguenumber integer not null default 0,
    devicedata text,
    timedata text,
    rewardadd integer not null default 0,
    version text
);
create index on "WinnerData" (userid);
call private.own_rows('"WinnerData"', 'userid');
create policy operator_marks_payment on "WinnerData" as restrictive for insert with check (rewardadd = 0);

create table "DeleteAccountRequests" (
    id bigint generated always as identity primary key,
    userid text not null,
    username text,
    mobile_number text,
    email text,
    delete_reason text,
    devicedata text,
    timedata text,
    version text
);
call private.own_rows('"DeleteAccountRequests"', 'userid');
