-- A request with an id is settled by one statement that the gateway sends after the request's own: as a function of
-- two statements, each planned and run apart, settling took about a twelfth more of the database's work.
drop function private.close_request(text, text, text, boolean, text, text, text, text);
