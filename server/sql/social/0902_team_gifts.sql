-- Gifts between team mates. Each step is one guarded update, so it happens at most once however many ask at a time.

create table party_gifts (
    id bigint generated always as identity primary key,
    senderid text not null,
    senderdata text not null check (length(senderdata) <= 1000),
    getterid text not null check (getterid <> senderid),
    gettername text check (length(gettername) <= 64),
    donatetype text not null check (donatetype in ('Elixir', 'Coin', 'Xp', 'Charge', 'Item', 'Card')),
    -- The amount; credit is counted in tomans.
    maindata text not null check (maindata ~ '^[1-9][0-9]{0,17}$'),
    -- The material's or the card's number, or the product that was bought.
    otherdata text check (length(otherdata) <= 200),
    timesend text not null default private.stored_date(app_now()),
    timeget text,
    -- 1 waiting, 2 taken, 3 refused, 4 taken back.
    donatestate integer not null default 1 check (donatestate between 1 and 4),
    send_key text check (length(send_key) <= 64),
    take_key text check (length(take_key) <= 64),
    unique (senderid, send_key)
);
create index on party_gifts (getterid, donatestate);
call private.closed_table('party_gifts');

-- A call that repeats its p_send_key sends nothing more, so a game whose answer was lost may ask again.
create function party_gift_send(p_sender_id text, p_sender_data text, p_getter_id text, p_getter_name text,
                                p_donate_type text, p_main_data text, p_other_data text, p_time_send text,
                                p_send_key text default null) returns void language plpgsql as $$
begin
    perform private.require_caller(p_sender_id);
    if exists (select from party_gifts where senderid = p_sender_id and send_key = p_send_key) then
        return;
    elsif not exists (select from party_members
                      where user_id = p_getter_id and is_active and private.party_role(party_id) is not null) then
        raise insufficient_privilege using message = 'Gifts go to team mates only';
    end if;
    insert into party_gifts (senderid, senderdata, getterid, gettername, donatetype, maindata, otherdata, send_key)
    values (p_sender_id, p_sender_data, p_getter_id, p_getter_name, p_donate_type, p_main_data, p_other_data, p_send_key)
    on conflict do nothing;
end $$;
call private.expose_function('party_gift_send');

create function donate_get_by_state(p_user_id text, p_state integer) returns setof party_gifts language sql stable as $$
    select private.require_caller(p_user_id);
    select * from party_gifts where getterid = p_user_id and donatestate = p_state order by id limit 100;
$$;
call private.expose_function('donate_get_by_state');

create function donate_get_rejected_by_sender(p_user_id text) returns setof party_gifts language sql stable as $$
    select private.require_caller(p_user_id);
    select * from party_gifts where senderid = p_user_id and donatestate = 3 order by id limit 100;
$$;
call private.expose_function('donate_get_rejected_by_sender');

-- Here and in taking back, only the repeat of the call that took the gift, known by its p_take_key, is true again.
create function donate_consume(p_gift_id bigint, p_user_id text, p_take_key text default null) returns boolean
language plpgsql as $$
begin
    perform private.require_caller(p_user_id);
    update party_gifts set donatestate = 2, take_key = p_take_key, timeget = private.stored_date(app_now())
    where id = p_gift_id and getterid = p_user_id and (donatestate = 1 or donatestate = 2 and take_key = p_take_key);
    return found;
end $$;
call private.expose_function('donate_consume');

-- A material or a card was asked for, and cannot be refused.
create function donate_reject(p_gift_id bigint, p_user_id text) returns boolean language plpgsql as $$
begin
    perform private.require_caller(p_user_id);
    update party_gifts set donatestate = 3
    where id = p_gift_id and getterid = p_user_id and donatestate = 1 and donatetype not in ('Item', 'Card');
    return found;
end $$;
call private.expose_function('donate_reject');

create function donate_consume_rejected(p_gift_id bigint, p_user_id text, p_take_key text default null) returns boolean
language plpgsql as $$
begin
    perform private.require_caller(p_user_id);
    update party_gifts set donatestate = 4, take_key = p_take_key, timeget = private.stored_date(app_now())
    where id = p_gift_id and senderid = p_user_id and (donatestate = 3 or donatestate = 4 and take_key = p_take_key);
    return found;
end $$;
call private.expose_function('donate_consume_rejected');
