-- Messages to support and between players, and referral codes.

create table support_messages (
    id integer generated always as identity primary key,
    user_id text not null,
    username text,
    user_message text,
    admin_reply text,
    send_time text,
    version text,
    store text
);
create index on support_messages (user_id, id);
call private.own_rows('support_messages', 'user_id');
create policy operator_replies on support_messages as restrictive for insert with check (coalesce(admin_reply, '') = '');

create table user_messages (
    id bigint generated always as identity primary key,
    sender_id text not null,
    sender_username text,
    sender_userdata text,
    receiver_id text not null,
    receiver_username text,
    receiver_userdata text,
    message text,
    message_type text,
    reply_to_id bigint,
    read boolean,
    created_at timestamptz not null default app_now()
);
create index on user_messages (sender_id);
create index on user_messages (receiver_id);
call private.own_rows('user_messages', 'sender_id');
create policy receiver on user_messages for select using (receiver_id = private.caller());
call private.publish_inserts('user_messages', 'receiver_id');

create table user_referrals (
    -- The code that players type.
    id bigint generated always as identity (start with 100001) primary key,
    user_id text not null unique,
    username text,
    village_number integer,
    user_data text,
    created_at timestamptz not null default app_now()
);
call private.own_rows('user_referrals', 'user_id');
create policy exact_look_up on user_referrals for select using (id::text = private.looked_up('id'));

create table user_referral_history (
    -- A player enters one code, once, and never their own.
    user_id text primary key,
    user_name text,
    target_user_id text not null check (target_user_id <> user_id),
    target_user_name text,
    other_data text,
    date_time text,
    reward_state text,
    device_data text,
    created_at text
);
create index on user_referral_history (target_user_id);
call private.own_rows('user_referral_history', 'user_id');
create policy code_owner on user_referral_history for select using (target_user_id = private.caller());
-- The owner of the code reads these rows, and has no business with the other player's device.
revoke select on user_referral_history from tollbrisk_player;
grant select (user_id, user_name, target_user_id, target_user_name, other_data, date_time, reward_state, created_at)
    on user_referral_history to tollbrisk_player;
