-- A request's transaction is opened by one statement that the gateway sends, not a function: as a function of up to
-- five statements, each run apart, the start took about two fifths more of the database's work, with an id or without.
-- The statement calls these two only to refuse.
drop function private.open_request(text, text, text, text, text, text);

create function private.refuse_caller(p_message text) returns text language plpgsql as $$
begin
    raise insufficient_privilege using message = p_message;
end $$;

create function private.refuse_settled() returns text language plpgsql as $$
begin
    raise exception 'the request is settled' using errcode = 'TB409';
end $$;
