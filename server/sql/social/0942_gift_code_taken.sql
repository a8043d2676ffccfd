-- A player who has used a code learns so from the server, whatever the save still remembers: gift_taken is true for
-- every request after the one that took the gift. Repeats of that one request get its own answer again.
drop function use_gift_code_v4(text, text);
create function use_gift_code_v4(codename text, server_time text)
returns table (error_code integer, gift_index integer, gift_reward_type text, gift_reward_value text, gift_taken boolean)
language plpgsql as $$
declare
    gift private.gift_codes;
begin
    select * into gift from private.gift_codes where code = upper(trim(codename)) for update;
    gift_taken := gift.id is not null
                  and exists (select from private.gift_code_uses where gift_id = gift.id and user_id = private.caller());
    error_code := case
        when gift.id is null then 3
        when gift_taken then 0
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
