-- A request is opened by private.open_request, in the round trip that carries it out; nothing calls the statement that
-- opened a request apart from it any more.
drop function private.begin_request(text, text, text, text, text, text, bigint);
