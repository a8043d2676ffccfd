-- What a player hands another is held to the kinds and amounts that the rules give: a pack just bought in the store, or
-- one material or card asked for in the team's chat; and a referral, entered from a linked account, counts for a player
-- who owns a code.

-- The store's packs that may be passed on as a gift, by kind. The greatest amount is above the largest pack that the
-- rules make, at a village far beyond any reached, with the greatest factors of the purchase wheel and the coupon; and
-- credit is in tomans, of the largest pack bought in dollars with the festival's greatest bonus. The operator changes
-- these with the content that sizes the packs.
create table private.gift_bounds (
    donatetype text primary key,
    -- The product ids of the kind's packs. A multiplied purchase adds "_X" and the multiplier.
    products text not null,
    largest bigint not null check (largest > 0)
);
insert into private.gift_bounds values
    ('Coin', 'coinPack_0[1-6]', 10000000000000),
    ('Elixir', 'elixirPack_0[1-6]', 20000000),
    ('Xp', 'fxPack_0[1-6]', 20000000),
    ('Charge', 'chargePack_0[1-5]', 20000000);

create function private.whole_number(p_text text) returns integer language sql immutable
return case when trim(p_text) ~ '^[0-9]{1,9}$' then trim(p_text)::integer end;

-- A call that repeats its p_send_key sends nothing more, so a game whose answer was lost may ask again.
create or replace function party_gift_send(p_sender_id text, p_sender_data text, p_getter_id text, p_getter_name text,
                                           p_donate_type text, p_main_data text, p_other_data text, p_time_send text,
                                           p_send_key text default null) returns void language plpgsql as $$
declare
    request_kind text := case p_donate_type when 'Item' then 'item_request' when 'Card' then 'card_request' end;
    bound private.gift_bounds;
begin
    perform private.require_caller(p_sender_id);
    if exists (select from party_gifts where senderid = p_sender_id and send_key = p_send_key) then
        return;
    elsif not exists (select from party_members
                      where user_id = p_getter_id and is_active and private.party_role(party_id) is not null) then
        raise insufficient_privilege using message = 'Gifts go to team mates only';
    end if;
    if request_kind is not null then
        -- One of what the mate asked for, by the answer that this sender gave under the same key. A request is answered
        -- once, so it brings one gift.
        if p_main_data is distinct from '1' or not exists (
               select from party_chat
               where reply_key = p_sender_id || '/' || p_send_key and event_type = request_kind
                 and user_id = p_getter_id and private.whole_number(message) = private.whole_number(p_other_data)) then
            raise 'a material or a card is given once, in answer to the request for it';
        end if;
    else
        select * into bound from private.gift_bounds where donatetype = p_donate_type;
        if not found then
            raise 'there is no gift of that kind';
        elsif p_other_data is null or p_other_data !~* ('^' || bound.products || '(_X[1-9][0-9]{0,2})?$') then
            raise 'a gift is a pack of its kind from the store';
        elsif p_main_data !~ '^[1-9][0-9]{0,17}$' or p_main_data::bigint > bound.largest then
            raise 'no pack of the store holds that much';
        end if;
    end if;
    insert into party_gifts (senderid, senderdata, getterid, gettername, donatetype, maindata, otherdata, send_key)
    values (p_sender_id, p_sender_data, p_getter_id, p_getter_name, p_donate_type, p_main_data, p_other_data, p_send_key)
    on conflict do nothing;
end $$;
call private.expose_function('party_gift_send');

-- A gift is passed on after a purchase, or in answer to a request: far below this.
insert into private.request_limits values ('player', 'party_gift_send', 30, 500, null);

-- A code is entered from a linked account, as only such a one is offered the entry, and is used for a player who owns
-- it, under the name that it has. The player who enters it may not list codes, so this looks with the operator's rights.
create function private.referral_target() returns trigger language plpgsql security definer
set search_path = public, pg_temp as $$
begin
    if private.caller() is not null and not exists (select from private.identities where account_id = new.user_id) then
        raise 'a referral code is entered from a linked account';
    end if;
    select username into new.target_user_name from user_referrals where user_id = new.target_user_id;
    if not found then
        raise 'there is no such referral code';
    end if;
    return new;
end $$;
create trigger referral_target before insert on user_referral_history
    for each row execute function private.referral_target();
