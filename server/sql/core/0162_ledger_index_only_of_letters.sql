-- The index of the ledger's entries held a row for every settled request, though only letters have an entry, and, as
-- it leads with the account too, a plan made while the table was small could take it to find a request by its id and
-- read every request of the account. It now holds only the entries, so a request is found by its id alone.
drop index private.settled_requests_entry;
create unique index settled_requests_entry on private.settled_requests (user_id, entry) where entry is not null;
