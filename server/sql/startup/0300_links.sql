-- Linking an identity to an account, moving that account to another device, and locking the device that it left.

-- The identity whose ID token an account has last shown. Only the gateway writes here, after checking the token.
create table private.proofs (
    account_id text primary key references private.accounts on delete cascade,
    subject text not null,
    email text not null,
    expires_at timestamptz not null
);

create function private.record_proof(p_user_id text, p_subject text, p_email text, p_expires_at timestamptz)
returns void language sql as $$
    select private.require_admitted(p_user_id);
    insert into private.proofs values (p_user_id, p_subject, lower(p_email), p_expires_at)
    on conflict (account_id) do update
    set subject = excluded.subject, email = excluded.email, expires_at = excluded.expires_at;
$$;

create function link_google_provider(p_user_id text, p_google_sub text, p_google_email text) returns boolean
language plpgsql as $$
begin
    perform private.require_caller(p_user_id);
    insert into private.identities (provider, subject, account_id, email)
    select 'google', subject, account_id, email from private.proofs
    where account_id = p_user_id and subject = p_google_sub and email = lower(p_google_email) and expires_at > app_now()
    on conflict (provider, subject, account_id) do update set email = excluded.email;
    if not found then
        raise insufficient_privilege using message = 'this identity has not been proven';
    end if;
    return true;
end $$;
call private.expose_function('link_google_provider');

-- The accounts that the caller's Google identities open, each with the address that does. The provider 'operator'
-- marks an address that the operator has given an account; its subject is that address.
create function private.reachable_accounts() returns table (account_id text, email text) language sql stable as $$
    select theirs.account_id, mine.email
    from private.identities mine
    join private.identities theirs
        on (theirs.provider, theirs.subject) in (('google', mine.subject), ('operator', mine.email))
    where mine.account_id = private.caller() and mine.provider = 'google';
$$;

-- The column gmail, which players write, only narrows the answer: it keeps out a save that has not taken the address
-- yet, such as the fresh one of the device that asks.
create function get_user_saves_by_gmail(p_gmail text)
returns table (user_id text, user_name text, json_data_2 text) language plpgsql stable as $$
declare
    accounts text[] := array(select account_id from private.reachable_accounts() where email = lower(p_gmail));
begin
    if cardinality(accounts) = 0 then
        raise insufficient_privilege using message = 'the caller has not proven this address';
    end if;
    return query
        select saved.user_id, saved.user_name, saved.json_data_2 from user_saves saved
        where saved.user_id = any (accounts) and lower(saved.gmail) = lower(p_gmail)
        order by saved.updated_at desc, saved.user_id;
end $$;
call private.expose_function('get_user_saves_by_gmail');

-- Answers with a newly made device secret of the account. No device's own secret is kept anywhere.
create function get_last_deviceid_by_userid(p_userid text) returns text language plpgsql as $$
declare
    secret text := encode(private.gen_random_bytes(32), 'hex');
    device_id text := left(encode(sha256(convert_to(secret, 'UTF8')), 'hex'), 32);
begin
    if not exists (select from private.reachable_accounts() where account_id = p_userid) then
        raise insufficient_privilege using message = 'no identity of the caller belongs to this account';
    end if;
    insert into private.credentials
    values (device_id || '@device.tollbrisk.invalid', p_userid, private.hash_password(secret));
    return secret;
end $$;
call private.expose_function('get_last_deviceid_by_userid');

-- Whether another device has opened the account since that start. A repeated or late record of the same device's
-- start must not lock it.
create function check_new_open_game_data(p_userid text, p_last_id bigint) returns boolean language sql stable as $$
    select private.require_caller(p_userid);
    select exists (select from "OpenGameData" own
                   join "OpenGameData" later on later.userid = own.userid and later.id > own.id
                   where own.id = p_last_id and own.userid = p_userid and later.deviceid is distinct from own.deviceid);
$$;
call private.expose_function('check_new_open_game_data');
