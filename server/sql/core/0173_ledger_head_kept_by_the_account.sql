-- The number of an account's last ledger entry is a column of the account, whose row every request reads already. A
-- table of its own cost each letter an upsert, which looks for the row, locks it and then writes it, under a lock of
-- one more table and one more index.
alter table private.accounts add column last_entry bigint not null default 0;
update private.accounts a set last_entry = h.last_entry from private.ledger_heads h where h.user_id = a.id;
drop table private.ledger_heads;

-- Numbers the settled request as the account's next entry, if it is a letter. Called last in the transaction that
-- settles it, so that the account's row is locked only for the moment before its commit. An account that does not
-- exist has no ledger.
create or replace function private.ledger_entry(p_user_id text, p_request_id text) returns bigint language plpgsql as $$
declare
    numbered bigint;
begin
    if not exists (select 1 from private.settled_requests
                   where user_id = p_user_id and request_id = p_request_id and kind is not null and entry is null) then
        return (select entry from private.settled_requests where user_id = p_user_id and request_id = p_request_id);
    end if;
    update private.accounts set last_entry = last_entry + 1 where id = p_user_id returning last_entry into numbered;
    update private.settled_requests set entry = numbered where user_id = p_user_id and request_id = p_request_id;
    return numbered;
end $$;
