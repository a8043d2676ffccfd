-- A marathon pack moves everybody's end and prizes, so it counts only with a receipt of its payment, used once.
drop function marathon_add_purchase(text, jsonb);

-- The gateway reads p_receipt, and leaves what it proves in app.receipt (see private.use_receipt).
create function marathon_add_purchase(p_user_id text, p_purchase jsonb, p_receipt jsonb default null) returns integer
language plpgsql as $$
declare
    counted integer;
begin
    perform private.require_caller(p_user_id);
    if length(p_purchase::text) > 2000 then
        raise 'the purchase is too long';
    end if;
    -- A pack that was counted learns its minutes again, as a device to which it was handed over asks.
    select time_added into counted from marathon_purchases
    where user_id = p_user_id and reference = p_purchase ->> 'reference';
    if found then
        return counted;
    end if;
    perform private.use_receipt(p_user_id, p_purchase ->> 'package_name', p_purchase ->> 'reference');
    return private.marathon_record(p_user_id, p_purchase, app_now());
end $$;
call private.expose_function('marathon_add_purchase');
