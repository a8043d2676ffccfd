-- Records a prize claim by one route. A second request for a prize that the player has claimed by that route already
-- records nothing and answers false, so that the game reads it as the player's own claim and pays nothing again.
-- The operator marks the payment: a claim always arrives unpaid.
create function claim_prize(p_claim jsonb) returns boolean language plpgsql as $$
declare
    claim "WinnerData" := jsonb_populate_record(null::"WinnerData", p_claim);
begin
    perform private.require_caller(claim.userid);
    if claim.requestcharge is distinct from 'chargeGet' and claim.requestcharge is distinct from 'money' then
        raise 'a claim is taken as credit or by bank transfer';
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
