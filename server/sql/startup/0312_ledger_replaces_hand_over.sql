-- A save takes in what the server carried out for its account from the account's ledger, after its cursor, wherever
-- the save comes from: a device that loses its account sends on what it has for the account, and hands nothing over.
drop trigger note_taken_letters on user_saves;
drop function private.note_taken_letters();
drop table private.taken_letters;
drop function hand_over_purchases(text, text, jsonb, jsonb);
drop function get_handed_over_purchases(text);
drop function settle_handed_over_purchases(text, text);
drop table handed_over_purchases;
