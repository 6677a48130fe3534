-- The balances the bank declared for the statement's day (imported files
-- that carry them); null for a statement keyed in or a file without.
alter table orvex_fin.extrato_bancario add column saldo_inicial_banco numeric;
alter table orvex_fin.extrato_bancario add column saldo_final_banco numeric;
