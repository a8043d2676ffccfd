-- Accounts, the ways of signing in to them, and the file store.

create extension pgcrypto schema private;

create table private.token_key (key text not null);
insert into private.token_key values (encode(private.gen_random_bytes(32), 'hex'));

create table private.accounts (
    id text primary key,
    email text,
    metadata jsonb not null default '{}' constraint metadata_is_small check (length(metadata::text) <= 16384),
    -- 'infinity' bans for good.
    banned_until timestamptz,
    is_rival boolean not null default false,
    created_at timestamptz not null default app_now()
);

-- One row for each device that can sign in to an account.
create table private.credentials (
    email text primary key,
    account_id text not null references private.accounts on delete cascade,
    password_hash text not null
);
create index on private.credentials (account_id);

-- Identities that a sign-in provider has vouched for.
create table private.identities (
    provider text,
    subject text,
    account_id text not null references private.accounts on delete cascade,
    email text,
    primary key (provider, subject, account_id)
);
create index on private.identities (account_id);

create table private.files (
    bucket text,
    path text,
    digest text not null default '',
    bytes bytea not null,
    primary key (bucket, path)
);
-- Bundles and pictures are compressed already.
alter table private.files alter bytes set storage external;

-- A password is a device's long random secret, which no one can guess, so the cheapest bcrypt is enough. The digest
-- keeps bcrypt from ignoring all beyond 72 bytes.
create function private.hash_password(p_password text, p_salt text default private.gen_salt('bf', 4)) returns text
language sql
return private.crypt(encode(sha256(convert_to(p_password, 'UTF8')), 'base64'), p_salt);

create function private.require_admitted(p_user_id text) returns void language plpgsql stable as $$
declare
    banned boolean;
begin
    select banned_until > app_now() into banned from private.accounts where id = p_user_id;
    if not found then
        raise insufficient_privilege using message = 'user not found';
    elsif banned then
        raise insufficient_privilege using message = 'user_banned: this account is banned';
    end if;
end $$;

-- An account as the protocol shows it, unless it is banned.
create function private.admitted_user(p_user_id text) returns json language sql as $$
    select private.require_admitted(p_user_id);
    select json_build_object(
        'id', id, 'email', email, 'metadata', metadata,
        'identities', array(select json_build_object('provider', i.provider, 'id', i.subject, 'email', i.email)
                            from private.identities i where i.account_id = p_user_id order by i.provider, i.subject))
    from private.accounts where id = p_user_id;
$$;

create function private.sign_up(p_email text, p_password text) returns json language plpgsql as $$
declare
    address text := lower(p_email);
    -- Derived rather than drawn, so that a replayed game meets the same ids.
    new_id text := encode(substr(sha256(convert_to('account:' || address, 'UTF8')), 1, 16), 'hex')::uuid;
begin
    if address !~ '^[^@\s]+@[^@\s]+$' or length(address) > 254 then
        raise 'invalid_email: not an e-mail address';
    elsif length(p_password) < 16 then
        raise 'weak_password: a password has at least 16 characters';
    end if;
    insert into private.accounts (id, email) values (new_id, address);
    insert into private.credentials values (address, new_id, private.hash_password(p_password));
    return private.admitted_user(new_id);
exception when unique_violation then
    raise unique_violation using message = 'user_already_exists: this address has an account';
end $$;

create function private.sign_in(p_email text, p_password text) returns json language plpgsql as $$
declare
    user_id text;
begin
    select account_id into user_id from private.credentials
    where email = lower(p_email) and password_hash = private.hash_password(p_password, password_hash);
    if not found then
        raise 'invalid_credentials: Invalid login credentials';
    end if;
    return private.admitted_user(user_id);
end $$;

create function private.update_metadata(p_user_id text, p_metadata jsonb) returns json language sql as $$
    update private.accounts set metadata = metadata || p_metadata where id = p_user_id;
    select private.admitted_user(p_user_id);
$$;

-- For seeds: the id of the rival with this key, the same in every database. Makes the account, which nobody can sign
-- in to, if it is missing.
create function private.rival(p_key text) returns text language sql as $$
    insert into private.accounts (id, is_rival) values (md5('rival:' || p_key)::uuid, true) on conflict do nothing;
    select md5('rival:' || p_key)::uuid::text;
$$;

-- The gateway's first statement in each transaction. All that it sets ends with that transaction.
create function private.begin_request(p_user_id text, p_now text, p_look_up text) returns void language plpgsql as $$
begin
    perform set_config('app.user_id', p_user_id, true), set_config('app.now', p_now, true),
            set_config('app.look_up', p_look_up, true);
    if p_user_id = '' then
        set local role tollbrisk_guest;
    else
        perform private.require_admitted(p_user_id);
        set local role tollbrisk_player;
    end if;
end $$;
