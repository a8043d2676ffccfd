-- A payment that the game takes in from its store's channel is declared here, with what it buys, before the channel
-- lets go of it. The declaration is an entry of the account's ledger, so a save that lacks the payment, because its
-- file was lost or another device took the account over, books it from there. A payment is one payment by its
-- channel and order, whatever request declares it: another declaration is answered that the payment is known.
create table private.declared_payments (
    user_id text not null,
    channel text not null,
    order_id text not null,
    product text not null,
    purchase jsonb not null,
    declared_at timestamptz not null default app_now(),
    primary key (user_id, channel, order_id)
);

create function declare_payment(p_user_id text, p_channel text, p_order text, p_purchase jsonb) returns jsonb
language plpgsql as $$
begin
    perform private.require_caller(p_user_id);
    if length(coalesce(p_channel, '')) not between 1 and 64 or length(coalesce(p_order, '')) not between 1 and 200
       or jsonb_typeof(p_purchase) is distinct from 'object' then
        raise exception using errcode = 'P0001',
            message = 'payment_unfit: a payment names its channel, its order and what it buys';
    end if;
    insert into private.declared_payments (user_id, channel, order_id, product, purchase)
    values (p_user_id, p_channel, p_order, coalesce(p_purchase ->> 'productId', ''), p_purchase)
    on conflict do nothing;
    return jsonb_build_object('known', not found);
end $$;
call private.expose_function('declare_payment');

-- The row of a payment in the list of purchases is stored once, whatever request reports it: a grant made again after
-- a save that could not be written is not counted twice. Each route of a payment has a row of its own.
alter table purchase_list add column payment text check (length(payment) <= 200);
create unique index purchase_list_payment on purchase_list (buyer_id, purchase_type, payment)
where payment is not null;
