-- A prize is claimed once by each route, also when two devices ask at the same moment.
create unique index one_claim_a_route on "WinnerData" (userid, leaguetype, leaguenumber, requestcharge);
