-- A prize is claimed only through claim_prize, which checks the route and answers a second claim as the first. Players
-- keep reading their claims, and can no longer write one past those checks.
revoke insert on "WinnerData" from tollbrisk_player;
