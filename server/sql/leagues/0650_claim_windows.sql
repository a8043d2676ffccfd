-- The claim check judges a claim on the standings at the season's end. A board that changed afterwards, which only one
-- written before scores were held to their windows can have, no longer shows them, and the operator must look.
create or replace view private.claim_check as
with claims as (
    select claim.*,
           case leaguetype
               when 'League' then 'topLeague'
               when 'miniLeague' then 'topMiniLeague'
               when 'goldenLeague' then 'topWay'
               when 'GoldenLottery' then 'topWay'
               else 'top' || regexp_replace(leaguetype, '(League|Lottery)$', '')
           end || '-' || leaguenumber as board,
           leaguetype like '%Lottery' as lottery
    from "WinnerData" as claim
), facts as (
    select claims.*, season.league_end, season.reward_type, standing.last_score_at, place.board_rank,
           nullif(split_part(trim(season.reward), '-', place.board_rank), '')::bigint / 10 as prize,
           private.content_time(season.league_end) as ends_at
    from claims
    left join leaderboard_scores as standing on (standing.leaderboard_id, standing.user_id) = (board, userid)
    left join lateral (select private.rank_of(standing) as board_rank where standing.user_id is not null) as place on true
    left join league_data as season on season.leaderboard_id = board and not lottery
)
select id, userid, username, leaguetype, leaguenumber, requestcharge, rewardamount, rewardadd, rank, board_rank, prize,
       league_end, last_score_at, carddata, card_owner_name, bank_name,
       case
           when exists (select from "WinnerData" as other where other.id <> facts.id
                        and (other.userid, other.leaguetype, other.leaguenumber)
                            = (facts.userid, facts.leaguetype, facts.leaguenumber)) then 'claimed both ways'
           when lottery and not exists (select from leaderboard_lottery_results
                                        where (leaderboard_id, winner_user_id) = (board, userid)) then 'not drawn'
           when lottery then 'check the amount'
           when exists (select from leaderboard_scores as late
                        where late.leaderboard_id = board and late.last_score_at > ends_at) then 'scored after the end'
           when board_rank is distinct from rank then 'wrong rank'
           when ends_at is null then 'check the amount'
           when ends_at > app_now() then 'not ended'
           when prize is null then 'no prize'
           when requestcharge = 'money' and (reward_type <> 'money' or rewardamount <> prize) then 'wrong amount'
           else 'ok'
       end as verdict
from facts;
