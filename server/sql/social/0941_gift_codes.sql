-- Gift codes. No player can read them, and they expire by the server's clock.

create table private.gift_codes (
    id integer generated always as identity primary key,
    -- Players may type it in either case.
    code text not null unique check (code = upper(trim(code)) and code <> ''),
    -- Both joined by "-". Charge is in tomans.
    reward_types text not null,
    reward_values text not null check (reward_values ~ '^\d+(-\d+)*$'),
    -- Null sets no limit.
    max_uses integer,
    expires_at timestamptz,
    constraint one_value_for_each_type
        check (cardinality(string_to_array(reward_types, '-')) = cardinality(string_to_array(reward_values, '-')))
);

create table private.gift_code_uses (
    gift_id integer not null references private.gift_codes on delete cascade,
    user_id text not null,
    used_at timestamptz not null default app_now(),
    primary key (gift_id, user_id)
);

-- 0 accepted, 1 exhausted, 2 expired, 3 invalid. A player counts once and gets 0 again ever after, so that a lost
-- answer loses no gift; their save knows whether it has been paid.
create function use_gift_code_v4(codename text, server_time text)
returns table (error_code integer, gift_index integer, gift_reward_type text, gift_reward_value text)
language plpgsql as $$
declare
    gift private.gift_codes;
begin
    select * into gift from private.gift_codes where code = upper(trim(codename)) for update;
    error_code := case
        when gift.id is null then 3
        when exists (select from private.gift_code_uses where gift_id = gift.id and user_id = private.caller()) then 0
        when gift.expires_at <= app_now() then 2
        when gift.max_uses <= (select count(*) from private.gift_code_uses where gift_id = gift.id) then 1
        else 0 end;
    if error_code = 0 then
        insert into private.gift_code_uses (gift_id, user_id) values (gift.id, private.caller()) on conflict do nothing;
        gift_index := gift.id;
        gift_reward_type := gift.reward_types;
        gift_reward_value := gift.reward_values;
    end if;
    return next;
end $$;
call private.expose_function('use_gift_code_v4');
