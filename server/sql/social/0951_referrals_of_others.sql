-- A referral pays for bringing someone else. An account that shares a sign-in identity with the code's owner (the same
-- Google account, or its address) is the owner's own, and so is one that was played on a device that the owner's was:
-- neither may enter the owner's code.

-- The devices that an account is known on: those that sign in to it, and those that its games have named.
create function private.devices_of(p_user_id text) returns setof text language sql stable
set search_path = public, pg_temp as $$
    select private.device_of(email) from private.credentials
    where account_id = p_user_id and email like '%@device.tollbrisk.invalid'
    union select deviceid from "OpenGameData" where userid = p_user_id
    union select device_id from users where id = p_user_id;
$$;

create function private.same_player(p_user_id text, p_other_id text) returns boolean language sql stable
set search_path = public, pg_temp as $$
    select exists (select from private.identities mine
                   join private.identities theirs
                       on (theirs.provider, theirs.subject) = (mine.provider, mine.subject)
                          or lower(theirs.email) = lower(mine.email)
                   where mine.account_id = p_user_id and theirs.account_id = p_other_id)
        or exists (select from private.devices_of(p_user_id) as mine (device)
                   join private.devices_of(p_other_id) as theirs (device) using (device)
                   where device <> '');
$$;

create or replace function private.referral_target() returns trigger language plpgsql security definer
set search_path = public, pg_temp as $$
begin
    if private.caller() is not null and not exists (select from private.identities where account_id = new.user_id) then
        raise 'a referral code is entered from a linked account';
    end if;
    select username into new.target_user_name from user_referrals where user_id = new.target_user_id;
    if not found then
        raise 'there is no such referral code';
    elsif private.same_player(new.user_id, new.target_user_id) then
        raise 'this account shares a sign-in or a device with the code''s owner';
    end if;
    return new;
end $$;
