-- The operator's edits of a player's save (docs/operating.md). A game reads its row, and can only make it neutral.

create sequence private.edit_revisions;

create table "SaveDataExtra" (
    userid text primary key,
    username text,
    state integer default 0,
    debuger integer not null default 0,
    getcount integer not null default 0,
    message text default '',
    data1 text default '{"vn":0,"vilC":0,"vilB":"0-0-0-0-0","vilR":"0-0-0-0-0","chmg":0,"coin":0,"ex":"0","buy":0,'
        '"buya":0,"vip":0,"dc":0,"rs":"","tl":0,"xp":0,"tok":0,"gem":0,"wod":0,"bric":0,"plas":0,"ceme":0,"soil":0,'
        '"ston":0,"tile":0,"ruby":0,"set":0,"cardat":"","gold":0,"gari":0,"garu":0,"garc":0,"garp":"","gitc":0,'
        '"donc":0,"tl1":0,"tl2":0,"tl3":0,"cast":0,"tres":0,"acel":0,"char":0,"chard":0,"mardi":0,"ws":0,"ban":0,'
        '"legsec":0,"legst":0,"tskn":0,"tskslv":0,"tskcl":0,"cln":0,"clsz":0,"clsgz":0,"clfz":0,"chnd":0}',
    data2 text default '{"vn":0,"coin":0,"xp":0,"food":0,"elx":"0","token":0,"buyc":0,"buya":0,"vip":0,"chg":0,'
        '"don":0,"te1":0,"te2":0,"te3":0,"tl1":0,"tl2":0,"tl3":0,"leo":0,"lel":0,"lec":0,"dust":0,"duw":0,"duc":0,'
        '"tduw":0,"day":0,"spin":0,"atck":0,"raid":0,"def":0,"bal":0,"gift":0,"chest":0,"deal":0,"casl":0,"trel":0,'
        '"junl":0,"skro":0,"gem":0,"ruby":0}',
    data3 text default '{"setn":""}',
    data4 text default '',
    data5 text,
    -- New at every write, so that a game can name the very edit that it has read.
    revision bigint not null
);
call private.closed_table('"SaveDataExtra"');
grant select on "SaveDataExtra" to tollbrisk_player;
create policy own_row on "SaveDataExtra" for select using (userid = private.caller());

create function private.revise_edit() returns trigger language plpgsql as $$
begin
    new.revision := nextval('private.edit_revisions');
    return new;
end $$;
create trigger revise_edit before insert or update on "SaveDataExtra"
for each row execute function private.revise_edit();

-- Acknowledges the row of that revision, or makes the first one. A row that was written since is left as it is.
create function reset_save_data_extra(p_userid text, p_username text, p_revision bigint) returns void
language sql as $$
    select private.require_caller(p_userid);
    -- Whoever proves the address that the operator has given an account may take that account over.
    insert into private.identities (provider, subject, account_id, email)
    select 'operator', lower(data4), userid, lower(data4) from "SaveDataExtra"
    where userid = p_userid and revision = p_revision and state = 9 and data4 <> ''
    on conflict do nothing;
    insert into "SaveDataExtra" as held (userid, username, getcount) values (p_userid, p_username, 1)
    on conflict (userid) do update
    set username = excluded.username, getcount = held.getcount + 1, state = default, debuger = default,
        message = default, data1 = default, data2 = default, data3 = default, data4 = default, data5 = default
    where held.revision = p_revision and held.state in (0, 1, 5, 9);
$$;
call private.expose_function('reset_save_data_extra');
