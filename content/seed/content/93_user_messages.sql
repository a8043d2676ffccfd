-- A message between players, such as the notice of an attack on a village, is told as it is written and read, if at
-- all, soon after: it goes at 90 days, so that the messages hold what the players wrote in that time and no more.
delete from user_messages where created_at < app_now() - interval '90 days';
