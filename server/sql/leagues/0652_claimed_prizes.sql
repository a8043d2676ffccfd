-- A prize is known by the board that pays it, and by whether it is a place on that board or its draw, not by the name
-- that a claim gives it. The check read several names as one board ('Sky', 'SkyLeague' and 'SkyLottery' as topSky,
-- say) and compared claims by name, so a winner could claim one prize once under each. A claim now names a prize as
-- the game does, one name for each, and is compared with the player's other claims by the prize that it names.

create table private.prize_names (
    league_type text primary key,
    board_prefix text not null,
    -- A lottery's winner, drawn from the board, rather than a place on it.
    drawn boolean not null,
    unique (board_prefix, drawn)
);
insert into private.prize_names values
    ('League', 'topLeague-', false),
    ('miniLeague', 'topMiniLeague-', false),
    ('AlchemyLeague', 'topAlchemy-', false),
    ('ArcadeLeague', 'topArcade-', false),
    ('MansionLeague', 'topMansion-', false),
    ('MuseumLeague', 'topMuseum-', false),
    ('SkyLeague', 'topSky-', false),
    ('JungleLeague', 'topJungle-', false),
    ('LegendaryLeague', 'topLegendary-', false),
    ('CastleLeague', 'topCastle-', false),
    ('TreasureLeague', 'topTreasure-', false),
    ('goldenLeague', 'topWay-', false),
    ('GoldenLottery', 'topWay-', true),
    ('Marathon', 'topMarathon-', false),
    ('MarathonLottery', 'topMarathon-', true),
    ('TaskLottery', 'topTask-', true);

-- The prize that a claim's name and number stand for. A name that the game does not give is not one of its prizes
-- (`named` is false); it is still read as the board that the check once took it for, so that a claim stored under it
-- is set beside the others of that board.
create function private.claimed_prize(p_league_type text, p_league_number integer,
                                      out board text, out drawn boolean, out named boolean)
language sql stable set search_path = public, pg_temp as $$
    select coalesce(known.board_prefix,
                    'top' || regexp_replace(coalesce(p_league_type, ''), '(League|Lottery)$', '') || '-')
               || coalesce(p_league_number, 0),
           coalesce(known.drawn, coalesce(p_league_type, '') like '%Lottery'),
           known.league_type is not null
    from (select) as always
    left join private.prize_names as known on known.league_type = p_league_type;
$$;

-- Records a prize claim by one route. A second request for a prize that the player has claimed by that route already,
-- under whatever name, records nothing and answers false, so that the game reads it as the player's own claim and pays
-- nothing again. The operator marks the payment: a claim always arrives unpaid.
create or replace function claim_prize(p_claim jsonb) returns boolean language plpgsql as $$
declare
    claim "WinnerData" := jsonb_populate_record(null::"WinnerData", p_claim);
    prize record;
begin
    perform private.require_caller(claim.userid);
    if claim.requestcharge is distinct from 'chargeGet' and claim.requestcharge is distinct from 'money' then
        raise 'a claim is taken as credit or by bank transfer';
    end if;
    select * into prize from private.claimed_prize(claim.leaguetype, coalesce(claim.leaguenumber, 0));
    if not prize.named then
        raise 'no prize is claimed as "%"', claim.leaguetype;
    end if;
    -- Under the game's names a prize has one, which the unique index keeps to one claim a route; this finds one that
    -- was stored under another name before.
    if exists (select from "WinnerData" as earlier
               cross join private.claimed_prize(earlier.leaguetype, earlier.leaguenumber) as its
               where earlier.userid = claim.userid and earlier.requestcharge = claim.requestcharge
                 and its.board = prize.board and its.drawn = prize.drawn) then
        return false;
    end if;
    insert into "WinnerData" (userid, username, carddata, card_owner_name, bank_name, requestcharge, rank, rewardamount,
                              leaguetype, leaguenumber, devicedata, timedata, version)
    values (claim.userid, claim.username, claim.carddata, claim.card_owner_name, claim.bank_name, claim.requestcharge,
            coalesce(claim.rank, 0), coalesce(claim.rewardamount, 0), claim.leaguetype, coalesce(claim.leaguenumber, 0),
            claim.devicedata, claim.timedata, claim.version)
    on conflict (userid, leaguetype, leaguenumber, requestcharge) do nothing;
    return found;
end $$;
call private.expose_function('claim_prize');

-- Every claim beside the board that its prize is paid on. Each verdict but 'ok' names why the claim is not paid as it
-- stands; docs/operating.md says what each asks of the operator.
create or replace view private.claim_check as
with claims as (
    select claim.*, prize.board, prize.drawn as lottery, prize.named
    from "WinnerData" as claim
    cross join private.claimed_prize(claim.leaguetype, claim.leaguenumber) as prize
), facts as (
    select claims.*, season.league_end, season.reward_type, standing.last_score_at, place.board_rank,
           nullif(split_part(trim(season.reward), '-', place.board_rank), '')::bigint / 10 as prize,
           private.content_time(season.league_end) as ends_at
    from claims
    left join leaderboard_scores as standing on (standing.leaderboard_id, standing.user_id) = (board, userid)
    left join lateral (select private.rank_of(standing) as board_rank where standing.user_id is not null) as place on true
    left join lateral (select * from league_data where leaderboard_id = board and not lottery
                       order by id desc limit 1) as season on true
)
select id, userid, username, leaguetype, leaguenumber, requestcharge, rewardamount, rewardadd, rank, board_rank, prize,
       league_end, last_score_at, carddata, card_owner_name, bank_name,
       case
           when not named then 'not a prize of the game'
           when exists (select from claims as earlier where earlier.id < facts.id and earlier.userid = facts.userid
                        and (earlier.board, earlier.lottery, earlier.requestcharge)
                            = (facts.board, facts.lottery, facts.requestcharge)) then 'claimed twice'
           when exists (select from claims as other where other.id <> facts.id and other.userid = facts.userid
                        and (other.board, other.lottery) = (facts.board, facts.lottery)
                        and other.requestcharge <> facts.requestcharge) then 'claimed both ways'
           when private.barred(board, userid) then 'barred winner'
           when lottery and not exists (select from leaderboard_lottery_results
                                        where (leaderboard_id, winner_user_id) = (board, userid)) then 'not drawn'
           when lottery then 'check the amount'
           when exists (select from leaderboard_scores as late
                        where late.leaderboard_id = board and late.last_score_at > ends_at) then 'scored after the end'
           when board_rank is null then 'not on the board'
           when board_rank is distinct from rank then 'wrong rank'
           when ends_at is null then 'check the amount'
           when ends_at > app_now() then 'not ended'
           when prize is null then 'no prize'
           when requestcharge = 'money' and (reward_type <> 'money' or rewardamount <> prize) then 'wrong amount'
           else 'ok'
       end as verdict,
       board
from facts;
