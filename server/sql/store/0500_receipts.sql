-- Receipts of the payments that the server acts on. The gateway asks the store channel of each receipt whether the
-- receipt is its own, and leaves what it found in the setting app.receipt, which no request can set. Here a receipt is
-- held to its player and product, and used once, in the transaction of what it pays for.

-- A receipt names its player, so an order id needs to be unique only among that player's: the test stores of two
-- devices may give the same one.
create table private.used_receipts (
    channel text,
    user_id text,
    order_id text,
    product text not null,
    -- What it paid for, so that the same purchase reported again is told from another that reuses the receipt.
    used_for text not null,
    used_at timestamptz not null default app_now(),
    primary key (channel, user_id, order_id)
);

-- The payments that the operator's edits make for a player outside the stores. The game reports such a payment with
-- a receipt of the channel "operator" whose order is the edit's revision.
create table private.operator_payments (
    user_id text,
    revision bigint,
    product text not null,
    primary key (user_id, revision)
);

create function private.note_operator_payment() returns trigger language plpgsql as $$
declare
    pack integer;
begin
    begin
        pack := (new.data1::jsonb ->> 'mardi')::integer;
    exception when others then
        -- The game applies no part of an edit that it cannot read.
        return null;
    end;
    if new.state = 1 and pack > 0 then
        insert into private.operator_payments values (new.userid, new.revision, 'marathon_pack0' || pack)
        on conflict do nothing;
    end if;
    return null;
end $$;
create trigger note_operator_payment after insert or update on "SaveDataExtra"
    for each row execute function private.note_operator_payment();

-- Refuses the request unless its receipt is genuine, the player's own and for this product, and uses the receipt for
-- `p_use`. The same receipt given again for the same use passes, as a purchase that is reported twice does; for any
-- other use it is refused. Two uses that arrive together wait for each other on the receipt's key.
create function private.use_receipt(p_user_id text, p_product text, p_use text) returns void language plpgsql as $$
declare
    receipt jsonb := nullif(current_setting('app.receipt', true), '')::jsonb;
    used private.used_receipts;
begin
    if receipt is null then
        raise insufficient_privilege using message = 'receipt_refused: the payment carries no receipt';
    elsif receipt ->> 'channel' = 'operator' then
        if not exists (select from private.operator_payments
                       where user_id = p_user_id and revision::text = receipt ->> 'order'
                         and product = receipt ->> 'product') then
            raise insufficient_privilege using message = 'receipt_refused: the operator made no such payment';
        end if;
    elsif receipt ->> 'verdict' = 'unchecked' then
        raise insufficient_privilege using message = format(
            'receipt_refused: this server has no check for the receipts of the store channel "%s", and counts nothing '
            'that they pay for', receipt ->> 'channel');
    elsif receipt ->> 'verdict' is distinct from 'genuine' then
        raise insufficient_privilege using message = 'receipt_refused: the store channel did not issue this receipt';
    end if;
    if receipt ->> 'player' is distinct from p_user_id then
        raise insufficient_privilege using message = 'receipt_refused: the receipt is another player''s';
    elsif receipt ->> 'product' is distinct from p_product then
        raise insufficient_privilege using message = 'receipt_refused: the receipt is for another product';
    elsif coalesce(receipt ->> 'order', '') = '' then
        raise insufficient_privilege using message = 'receipt_refused: the receipt names no order';
    end if;

    insert into private.used_receipts (channel, user_id, order_id, product, used_for)
    values (receipt ->> 'channel', p_user_id, receipt ->> 'order', p_product, coalesce(p_use, ''))
    on conflict do nothing
    returning * into used;
    if not found then
        select * into used from private.used_receipts
        where channel = receipt ->> 'channel' and user_id = p_user_id and order_id = receipt ->> 'order';
        if used.used_for <> coalesce(p_use, '') then
            raise insufficient_privilege using message = 'receipt_refused: the receipt has been used already';
        end if;
    end if;
end $$;
